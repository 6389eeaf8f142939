<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Про Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Використання Codex. З одного погляду.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Створено розробниками Tallyfin.

Tallyfin — незалежний сторонній застосунок, не пов’язаний з OpenAI.

© 2026 Розробники Tallyfin. Усі права захищено.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>QR-код підтримки Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Скануйте для допомоги</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>Використання: tallyfin [--help | --version]

Показує в області стану панелі робочого столу, скільки залишилося від вашої квоти
Codex, а після клацання — вікно з цифрами. Запущений без аргументів із сеансу
робочого столу, працює, доки ви не виберете «Вийти»; запущений знову, відкриває
вікно вже запущеної програми. Читає вхід до Codex із ~/.codex/auth.json.

  --help     показати цю довідку й вийти
  --version  показати версію й вийти

Докладніше на сторінці посібника: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: невідомий параметр %1; спробуйте &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: не приймає аргументів, але отримано %1; спробуйте &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: не вдалося записати до стандартного виводу: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: не вдалося записати до стандартного виводу</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: немає графічного сеансу (не задано ні DISPLAY, ні WAYLAND_DISPLAY); запустіть Tallyfin із сеансу робочого столу.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: у цьому сеансі Wayland немає X-сервера (DISPLAY не задано), а модуль платформи Wayland для Qt не встановлено; встановіть пакет qt6-wayland або запустіть Tallyfin у сеансі з XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>вистачить до скидання</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>закінчиться %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>Останнє оновлення не вдалося.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Не вдалося змінити «Запускати під час входу».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Дані входу в Codex не знайдено. Спершу увійдіть у Codex.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Не вдалося прочитати дані входу в Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Дані входу в Codex неповні. Увійдіть у Codex знову.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex повернув неочікувану відповідь.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex відхилив дані входу. Увійдіть у Codex знову.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex тимчасово обмежує частоту оновлень.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Дані про використання Codex тимчасово недоступні.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex повернув дані про використання в непідтримуваному форматі.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Немає зв’язку з Codex. Показано останні дані про використання.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Модуль завантаження Tallyfin відсутній або пошкоджений; перевстановіть Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>залишилося %1, скидання через %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>скидання через %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Квота Codex закінчується</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Досягнуто ліміту використання Codex</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Вашу тижневу квоту скинуто.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Вашу 5-годинну квоту скинуто.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Показати використання</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Темп перевищено</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Близько до ліміту</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>У нормі</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Денний темп: %1 / бюджет %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Денний темп недоступний</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Тижневий темп</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Кредити: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>без обмежень</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Ліміт запитів: невідомо</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Ліміт запитів: досягнуто</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Ліміт запитів: не досягнуто</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Остання перевірка: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Використання Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Завантаження даних…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5-годинна квота</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Тижнева квота</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Показати використання</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Останнє успішне оновлення: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>5-годинна квота за такого темпу: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Тижнева квота за такого темпу: %1</translation>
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
        <translation>Використано: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>Залишилося: %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Минуло %1 вікна</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Витрата за годину: %1 / бюджет %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>За такого темпу: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Скидання: %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Скидання через %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Дані недоступні</translation>
    </message>
</context>
</TS>
