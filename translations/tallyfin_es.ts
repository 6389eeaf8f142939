<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Acerca de Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Tu uso de Codex. De un vistazo.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Creado por los desarrolladores de Tallyfin.

Tallyfin es una aplicación independiente de terceros y no está afiliada a OpenAI.

© 2026 Los desarrolladores de Tallyfin. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Código QR del soporte de Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Escanea para obtener ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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

Muestra en el área de estado del panel del escritorio cuánto queda de su cuota de
Codex y, con un clic, un panel con las cifras. Iniciado sin argumentos desde una
sesión de escritorio, se ejecuta hasta que elija Salir; si se inicia de nuevo, abre
el panel de la aplicación en ejecución. Lee el inicio de sesión de Codex en
~/.codex/auth.json.

  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

Más en la página del manual: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: opción desconocida %1; pruebe &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: no admite argumentos, pero se le dio %1; pruebe &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: no hay sesión gráfica (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); inicie Tallyfin desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: esta sesión de Wayland no tiene servidor X (DISPLAY no está definida) y el complemento de plataforma Wayland de Qt no está instalado; instale el paquete qt6-wayland o inicie Tallyfin en una sesión con XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>dura hasta el restablecimiento</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>se agota %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>La última actualización ha fallado.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>No se encontró la autenticación de Codex. Inicia sesión en Codex primero.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>No se pudo leer la autenticación de Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>La autenticación de Codex está incompleta. Vuelve a iniciar sesión en Codex.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex devolvió una respuesta inesperada.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex rechazó la autenticación. Vuelve a iniciar sesión en Codex.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex limita temporalmente la frecuencia de actualización.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>El uso de Codex no está disponible temporalmente.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex devolvió datos de uso en un formato no compatible.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>No se pudo conectar con Codex. Se siguen mostrando los últimos datos.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Falta el componente de descarga de Tallyfin o está dañado; reinstala Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>Queda %1, se restablece en %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>Queda %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>se restablece en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Cuota de Codex casi agotada</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Límite de uso de Codex alcanzado</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Tu cuota semanal se ha restablecido.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Tu cuota de 5 horas se ha restablecido.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>Ver uso</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>Ritmo excesivo</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Cerca del límite</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Buen ritmo</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Ritmo diario: %1 / presupuesto %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Ritmo diario no disponible</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>Ritmo semanal</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>Créditos: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>ilimitados</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>Límite de frecuencia: desconocido</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Límite de frecuencia: alcanzado</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Límite de frecuencia: no alcanzado</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Uso de Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Cargando uso…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>Cuota de 5 horas</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Cuota semanal</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>Ver uso</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Última actualización correcta: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Cuota de 5 horas a este ritmo: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Cuota semanal a este ritmo: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Menú de Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 usado</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>%1 restante</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>Transcurrido el %1 de la ventana</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Consumo por hora: %1 / presupuesto %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>A este ritmo: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Se restablece el %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Se restablece en %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Uso no disponible</translation>
    </message>
</context>
</TS>
