<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Über Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Ihre Codex-Nutzung. Auf einen Blick.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Entwickelt von den Tallyfin-Entwicklern.

Tallyfin ist eine unabhängige Anwendung eines Drittanbieters und steht in keiner Verbindung zu OpenAI.

© 2026 Die Tallyfin-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>QR-Code für den Tallyfin-Support</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Für Support scannen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Aufruf: tallyfin [--help | --version]

Zeigt im Statusbereich der Leiste des Desktops, wie viel von Ihrem Codex-Kontingent
übrig ist, und auf einen Klick ein Fenster mit den Zahlen. Ohne Argumente aus einer
Desktop-Sitzung gestartet, läuft es, bis Sie „Beenden“ wählen; erneut gestartet,
öffnet es das Fenster der laufenden Anwendung. Es liest die Codex-Anmeldung aus
~/.codex/auth.json.

  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden

Mehr in der Handbuchseite: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: unbekannte Option %1; siehe &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: nimmt keine Argumente an, erhielt aber %1; siehe &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: konnte nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: konnte nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: keine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie Tallyfin aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: Diese Wayland-Sitzung hat keinen X-Server (DISPLAY ist nicht gesetzt), und Qts Wayland-Plattform-Plugin ist nicht installiert; installieren Sie das Paket qt6-wayland, oder starten Sie Tallyfin in einer Sitzung mit XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>reicht bis zum Zurücksetzen</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>aufgebraucht %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>Die letzte Aktualisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>„Beim Anmelden starten“ konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Keine Codex-Anmeldung gefunden. Melden Sie sich zuerst bei Codex an.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Die Codex-Anmeldung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Die Codex-Anmeldung ist unvollständig. Melden Sie sich erneut bei Codex an.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex hat unerwartet geantwortet.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Die Codex-Anmeldung wurde abgelehnt. Melden Sie sich erneut bei Codex an.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex bremst Aktualisierungen vorübergehend durch ein Ratenlimit.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Die Codex-Nutzung ist vorübergehend nicht verfügbar.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex hat Nutzungsdaten in einem nicht unterstützten Format gesendet.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Codex ist nicht erreichbar. Die letzte Nutzung wird weiter angezeigt.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Das Abrufprogramm von Tallyfin fehlt oder ist beschädigt; installieren Sie Tallyfin neu.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 übrig, Zurücksetzung in %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>Zurücksetzung in %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Codex-Kontingent wird knapp</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Codex-Nutzungslimit erreicht</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Ihr Wochenkontingent wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Ihr 5-Stunden-Kontingent wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Nutzung anzeigen</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Tempo zu hoch</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Nahe am Limit</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Im Plan</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Tagestempo: %1 / %2 Budget</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Tagestempo nicht verfügbar</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Wochentempo</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Credits: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Ratenlimit: Unbekannt</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Ratenlimit: Erreicht</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Ratenlimit: Nicht erreicht</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Codex-Nutzung</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Nutzung wird geladen …</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5-Stunden-Kontingent</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Wochenkontingent</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Nutzung anzeigen</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Letzte erfolgreiche Aktualisierung: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>5-Stunden-Kontingent bei diesem Tempo: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Wochenkontingent bei diesem Tempo: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Tallyfin-Menü</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 verbraucht</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>%1 des Zeitfensters vergangen</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Stundenrate: %1 / %2 Budget</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Bei diesem Tempo: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Zurücksetzung am %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Zurücksetzung in %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Nutzung nicht verfügbar</translation>
    </message>
</context>
</TS>
