<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Sobre o Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Seu uso do Codex. De relance.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Feito pelos desenvolvedores do Tallyfin.

O Tallyfin é um aplicativo independente de terceiros, sem vínculo com a OpenAI.

© 2026 Os desenvolvedores do Tallyfin. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Código QR do suporte do Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>Escaneie para obter suporte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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

Mostra na área de status do painel da área de trabalho quanto resta da sua cota do
Codex e, com um clique, um painel com os números. Iniciado sem argumentos a partir
de uma sessão da área de trabalho, ele roda até você escolher Sair; iniciado de
novo, abre o painel do aplicativo em execução. Ele lê o login do Codex em
~/.codex/auth.json.

  --help     mostrar esta ajuda e sair
  --version  mostrar a versão e sair

Mais na página de manual: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: opção desconhecida %1; tente &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: não aceita argumentos, mas recebeu %1; tente &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: nenhuma sessão gráfica (nem DISPLAY nem WAYLAND_DISPLAY está definida); inicie o Tallyfin a partir de uma sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: esta sessão Wayland não tem servidor X (DISPLAY não está definida) e o plugin de plataforma Wayland do Qt não está instalado; instale o pacote qt6-wayland ou inicie o Tallyfin em uma sessão com XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>dura até a renovação</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>acaba %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>A última atualização falhou.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>Não foi possível alterar “Abrir ao iniciar sessão”.</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Autenticação do Codex não encontrada. Entre no Codex primeiro.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Não foi possível ler a autenticação do Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>A autenticação do Codex está incompleta. Entre no Codex novamente.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>O Codex retornou uma resposta inesperada.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>A autenticação do Codex foi rejeitada. Entre no Codex novamente.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>O Codex está limitando temporariamente a taxa de atualizações.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>O uso do Codex está temporariamente indisponível.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>O Codex retornou dados de uso em um formato incompatível.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Não foi possível acessar o Codex. Os últimos dados de uso continuam visíveis.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>O componente de busca do Tallyfin está ausente ou danificado; reinstale o Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>Resta %1, renova em %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>Resta %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>renova em %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Cota do Codex quase esgotada</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Limite de uso do Codex atingido</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>Sua cota semanal foi renovada.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>Sua cota de 5 horas foi renovada.</translation>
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
        <translation>Ritmo excessivo</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>Perto do limite</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>No ritmo</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>Ritmo diário: %1 / orçamento %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>Ritmo diário indisponível</translation>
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
        <translation>Limite de taxa: desconhecido</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>Limite de taxa: atingido</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>Limite de taxa: não atingido</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Uso do Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>Carregando uso…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>Cota de 5 horas</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>Cota semanal</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Última atualização bem-sucedida: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Cota de 5 horas neste ritmo: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>Cota semanal neste ritmo: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Menu do Tallyfin</translation>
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
        <translation>%1 da janela já passou</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>Consumo por hora: %1 / orçamento %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>Neste ritmo: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>Renova em %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>Renova em %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>Uso indisponível</translation>
    </message>
</context>
</TS>
