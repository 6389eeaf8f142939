<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>О программе Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Использование Codex. С одного взгляда.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Создано разработчиками Tallyfin.

Tallyfin — независимое стороннее приложение, не связанное с OpenAI.

© 2026 Разработчики Tallyfin. Все права защищены.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>QR-код поддержки Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Сканируйте для помощи</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tallyfin [--help | --version]

Shows how much of your Codex allowance is left in the status area of the desktop&apos;s
panel, and a panel of the figures on a click. Started from a desktop session without
arguments, it runs until you choose Quit; started again, it opens the running app&apos;s
panel. It reads the Codex sign-in in ~/.codex/auth.json.

  --help     show this help and exit
  --version  show the version and exit

More in the manual page: man tallyfin</source>
        <extracomment>Shown by tallyfin --help. Keep the option names, &quot;tallyfin&quot;, &quot;man tallyfin&quot; and ~/.codex/auth.json as they are, the options&apos; column aligned, and lines no longer than these.</extracomment>
        <translation>Использование: tallyfin [--help | --version]

Показывает в области состояния панели рабочего стола, сколько осталось от вашей
квоты Codex, а по щелчку — окно с цифрами. Запущенное без аргументов из сеанса
рабочего стола, работает, пока вы не выберете «Выйти»; при повторном запуске
открывает окно уже работающего приложения. Читает вход в Codex из
~/.codex/auth.json.

  --help     показать эту справку и выйти
  --version  показать версию и выйти

Подробнее на странице руководства: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: неизвестный параметр %1; попробуйте &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: не принимает аргументов, но получено %1; попробуйте &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: не удалось записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: не удалось записать в стандартный вывод</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: нет графического сеанса (не задана ни DISPLAY, ни WAYLAND_DISPLAY); запустите Tallyfin из сеанса рабочего стола.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: в этом сеансе Wayland нет X-сервера (DISPLAY не задана), а платформенный модуль Wayland для Qt не установлен; установите пакет qt6-wayland или запустите Tallyfin в сеансе с XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>хватит до сброса</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>закончится %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>Последнее обновление не удалось.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Не удалось изменить «Запускать при входе».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Данные входа в Codex не найдены. Сначала войдите в Codex.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Не удалось прочитать данные входа в Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Данные входа в Codex неполные. Войдите в Codex снова.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex вернул неожиданный ответ.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex отклонил данные входа. Войдите в Codex снова.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex временно ограничивает частоту обновлений.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Данные об использовании Codex временно недоступны.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex вернул данные об использовании в неподдерживаемом формате.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Нет связи с Codex. Показаны последние данные об использовании.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Модуль загрузки Tallyfin отсутствует или повреждён; переустановите Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>осталось %1, сброс через %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>сброс через %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Квота Codex на исходе</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Достигнут лимит использования Codex</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Ваша недельная квота сброшена.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Ваша 5-часовая квота сброшена.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Показать использование</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Темп превышен</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Близко к лимиту</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>В норме</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Дневной темп: %1 / бюджет %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Дневной темп недоступен</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Недельный темп</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Кредиты: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>без ограничений</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Лимит запросов: неизвестен</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Лимит запросов: достигнут</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Лимит запросов: не достигнут</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Использование Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Загрузка данных…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5-часовая квота</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Недельная квота</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Показать использование</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Последнее успешное обновление: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>5-часовая квота при таком темпе: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Недельная квота при таком темпе: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Меню Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>Использовано: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Прошло %1 окна</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Расход в час: %1 / бюджет %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>При таком темпе: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Сброс: %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Сброс через %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Данные недоступны</translation>
    </message>
</context>
</TS>
