<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>À propos de Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Votre utilisation de Codex. En un coup d’œil.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Créé par les développeurs de Tallyfin.

Tallyfin est une application tierce indépendante, sans lien avec OpenAI.

© 2026 Les développeurs de Tallyfin. Tous droits réservés.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Code QR de l’assistance Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Scannez pour l’assistance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Utilisation : tallyfin [--help | --version]

Affiche dans la zone d&apos;état du tableau de bord du bureau ce qui reste de votre quota
Codex, et d&apos;un clic un panneau avec les chiffres. Lancé sans arguments depuis une
session de bureau, il fonctionne jusqu&apos;à ce que vous choisissiez Quitter ; relancé,
il ouvre le panneau de l&apos;application en cours. Il lit la connexion Codex dans
~/.codex/auth.json.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Plus d&apos;informations dans la page de manuel : man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: option inconnue %1 ; essayez &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: n&apos;accepte aucun argument, mais a reçu %1 ; essayez &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: aucune session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez Tallyfin depuis une session de bureau.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: cette session Wayland n&apos;a pas de serveur X (DISPLAY n&apos;est pas défini) et le greffon de plateforme Wayland de Qt n&apos;est pas installé ; installez le paquet qt6-wayland, ou lancez Tallyfin dans une session avec XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>dure jusqu’à la réinitialisation</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>s’épuise %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>La dernière actualisation a échoué.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Impossible de modifier «&#xa0;Lancer au démarrage&#xa0;».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Authentification Codex introuvable. Connectez-vous d’abord à Codex.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Impossible de lire l’authentification Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Authentification Codex incomplète. Reconnectez-vous à Codex.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Authentification Codex refusée. Reconnectez-vous à Codex.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex limite temporairement la fréquence des actualisations.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>L’utilisation de Codex est temporairement indisponible.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex a renvoyé des données d’utilisation dans un format non géré.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Impossible de joindre Codex. Les derniers chiffres restent affichés.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Le composant de récupération de Tallyfin est absent ou endommagé. Réinstallez Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 restants, réinitialisation dans %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>%1 restants</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>réinitialisation dans %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Quota Codex bientôt épuisé</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Limite d’utilisation de Codex atteinte</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Votre quota hebdomadaire a été réinitialisé.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Votre quota de 5 heures a été réinitialisé.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Voir l’utilisation</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Rythme excessif</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Limite proche</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Dans les temps</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Rythme quotidien&#xa0;: %1 / budget %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Rythme quotidien indisponible</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Rythme hebdomadaire</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Crédits&#xa0;: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>illimités</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Limite de débit&#xa0;: inconnue</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Limite de débit&#xa0;: atteinte</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Limite de débit&#xa0;: non atteinte</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Dernière vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Utilisation de Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Chargement des données…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>Quota de 5 heures</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Quota hebdomadaire</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Voir l’utilisation</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Dernière actualisation réussie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Quota de 5 heures à ce rythme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Quota hebdomadaire à ce rythme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Menu de Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 utilisés</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>%1 restants</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Fenêtre écoulée à %1</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Consommation horaire&#xa0;: %1 / budget %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>À ce rythme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Réinitialisation le %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Réinitialisation dans %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Utilisation indisponible</translation>
    </message>
</context>
</TS>
