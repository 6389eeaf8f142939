<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Informazioni su Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Il tuo utilizzo di Codex. A colpo d’occhio.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Realizzato dagli sviluppatori di Tallyfin.

Tallyfin è un’applicazione indipendente di terze parti, non affiliata a OpenAI.

© 2026 Gli sviluppatori di Tallyfin. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Codice QR per l’assistenza di Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Scansiona per assistenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Uso: tallyfin [--help | --version]

Mostra nell&apos;area di stato del pannello del desktop quanto resta della quota Codex
e, con un clic, un pannello con i numeri. Avviato senza argomenti da una sessione
desktop, resta in esecuzione finché non si sceglie Esci; avviato di nuovo, apre il
pannello dell&apos;app in esecuzione. Legge l&apos;accesso a Codex da ~/.codex/auth.json.

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce

Altro nella pagina di manuale: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: opzione sconosciuta %1; provare &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: non accetta argomenti, ma ha ricevuto %1; provare &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: nessuna sessione grafica (né DISPLAY né WAYLAND_DISPLAY è impostata); avviare Tallyfin da una sessione desktop.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: questa sessione Wayland non ha un server X (DISPLAY non è impostata) e il plugin di piattaforma Wayland di Qt non è installato; installare il pacchetto qt6-wayland o avviare Tallyfin in una sessione con XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>dura fino al rinnovo</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>si esaurisce %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>L’ultimo aggiornamento non è riuscito.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Impossibile modificare «Apri al login».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Autenticazione di Codex non trovata. Accedi prima a Codex.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Impossibile leggere l’autenticazione di Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>L’autenticazione di Codex è incompleta. Accedi di nuovo a Codex.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex ha restituito una risposta imprevista.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>L’autenticazione di Codex è stata rifiutata. Accedi di nuovo a Codex.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex limita temporaneamente la frequenza degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>L’utilizzo di Codex è temporaneamente non disponibile.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex ha restituito dati di utilizzo in un formato non supportato.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Impossibile raggiungere Codex. Restano visibili gli ultimi dati di utilizzo.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Il componente di recupero di Tallyfin manca o è danneggiato; reinstalla Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 rimanente, si rinnova tra %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>%1 rimanente</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>si rinnova tra %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Quota di Codex quasi esaurita</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Limite di utilizzo di Codex raggiunto</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>La tua quota settimanale si è rinnovata.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>La tua quota di 5 ore si è rinnovata.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Mostra utilizzo</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Ritmo eccessivo</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Vicino al limite</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Ritmo giornaliero: %1 / budget %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Ritmo giornaliero non disponibile</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Ritmo settimanale</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Crediti: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>illimitati</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Limite di frequenza: sconosciuto</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Limite di frequenza: raggiunto</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Limite di frequenza: non raggiunto</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Utilizzo di Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Caricamento utilizzo…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>Quota di 5 ore</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Quota settimanale</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Mostra utilizzo</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Ultimo aggiornamento riuscito: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Quota di 5 ore a questo ritmo: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Quota settimanale a questo ritmo: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Menu di Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 usato</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>%1 rimanente</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Trascorso il %1 della finestra</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Consumo orario: %1 / budget %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>A questo ritmo: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Si rinnova il %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Si rinnova tra %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Utilizzo non disponibile</translation>
    </message>
</context>
</TS>
