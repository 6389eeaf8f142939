<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>O programie Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Wykorzystanie Codex. Jednym spojrzeniem.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Stworzone przez twórców Tallyfin.

Tallyfin to niezależna aplikacja innej firmy, niepowiązana z OpenAI.

© 2026 Twórcy Tallyfin. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Kod QR pomocy Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Zeskanuj po pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Użycie: tallyfin [--help | --version]

Pokazuje w obszarze stanu panelu pulpitu, ile zostało z przydziału Codex, a po
kliknięciu okno z liczbami. Uruchomiony bez argumentów z sesji pulpitu działa, aż
wybierzesz Zakończ; uruchomiony ponownie otwiera okno działającej aplikacji.
Odczytuje logowanie do Codex z ~/.codex/auth.json.

  --help     wyświetl tę pomoc i zakończ
  --version  wyświetl wersję i zakończ

Więcej na stronie podręcznika: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: nieznana opcja %1; spróbuj &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: nie przyjmuje argumentów, a podano %1; spróbuj &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: nie można zapisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: nie można zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: brak sesji graficznej (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); uruchom Tallyfin z sesji pulpitu.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: ta sesja Wayland nie ma serwera X (nie ustawiono DISPLAY), a wtyczka platformy Wayland dla Qt nie jest zainstalowana; zainstaluj pakiet qt6-wayland albo uruchom Tallyfin w sesji z XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>wystarczy do odnowienia</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>skończy się %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>Ostatnie odświeżenie nie powiodło się.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Nie udało się zmienić „Uruchamiaj po zalogowaniu”.</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Nie znaleziono danych logowania Codex. Najpierw zaloguj się do Codex.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Nie udało się odczytać danych logowania Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Dane logowania Codex są niekompletne. Zaloguj się do Codex ponownie.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex zwrócił nieoczekiwaną odpowiedź.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex odrzucił dane logowania. Zaloguj się do Codex ponownie.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex tymczasowo ogranicza częstotliwość odświeżania.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Dane o wykorzystaniu Codex są chwilowo niedostępne.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex zwrócił dane o wykorzystaniu w nieobsługiwanym formacie.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Brak połączenia z Codex. Nadal widać ostatnie dane o wykorzystaniu.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Brakuje modułu pobierania Tallyfin lub jest on uszkodzony; zainstaluj Tallyfin ponownie.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>pozostało %1, odnowienie za %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>odnowienie za %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Przydział Codex się kończy</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Osiągnięto limit wykorzystania Codex</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Twój przydział tygodniowy został odnowiony.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Twój przydział 5-godzinny został odnowiony.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Pokaż wykorzystanie</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Za szybko</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Blisko limitu</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Tempo dzienne: %1 / budżet %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Tempo dzienne niedostępne</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Tempo tygodniowe</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Kredyty: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>bez limitu</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Limit zapytań: nieznany</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Limit zapytań: osiągnięty</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Limit zapytań: nieosiągnięty</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Ostatnie sprawdzenie: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Wykorzystanie Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Wczytywanie danych…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>Przydział 5-godzinny</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Przydział tygodniowy</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Odśwież teraz</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Pokaż wykorzystanie</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Ostatnie udane odświeżenie: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Przydział 5-godzinny w tym tempie: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Przydział tygodniowy w tym tempie: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Menu Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>Wykorzystano: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Upłynęło %1 okna</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Zużycie na godzinę: %1 / budżet %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>W tym tempie: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Odnowienie: %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Odnowienie za %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Dane niedostępne</translation>
    </message>
</context>
</TS>
