<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Tallyfin について</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Codex の使用状況をひと目で。</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Tallyfin 開発者が制作しました。

Tallyfin は独立したサードパーティ製アプリケーションであり、OpenAI とは提携していません。

© 2026 The Tallyfin developers. All rights reserved.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Tallyfin サポートの QR コード</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>スキャンしてサポートへ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>使い方: tallyfin [--help | --version]

デスクトップのパネルのステータス領域に Codex の利用枠の残りを表示し、
クリックで数値のパネルを開きます。デスクトップセッションから引数なしで
起動すると「終了」を選ぶまで動作し、もう一度起動すると実行中のアプリの
パネルを開きます。Codex のサインイン情報は ~/.codex/auth.json から
読み込みます。

  --help     このヘルプを表示して終了する
  --version  バージョンを表示して終了する

詳しくはマニュアルページを参照してください: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: 不明なオプション %1 です。&apos;tallyfin --help&apos; を参照してください</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: 引数は受け付けませんが、%1 が指定されました。&apos;tallyfin --help&apos; を参照してください</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: 標準出力に書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: 標準出力に書き込めませんでした</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: グラフィカルセッションがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。デスクトップセッションから Tallyfin を起動してください。</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: この Wayland セッションには X サーバーがなく (DISPLAY が設定されていません)、Qt の Wayland プラットフォームプラグインもインストールされていません。qt6-wayland パッケージをインストールするか、XWayland のあるセッションで Tallyfin を起動してください。</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>リセットまで持つ見込み</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>%1に使い切る見込み</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>前回の更新に失敗しました。</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>「ログイン時に起動」を更新できませんでした。</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Codex の認証情報が見つかりません。先に Codex にサインインしてください。</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Codex の認証情報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Codex の認証情報が不完全です。Codex にもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex から予期しない応答が返されました。</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex の認証が拒否されました。Codex にもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex のレート制限により、一時的に更新できません。</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Codex の使用状況を一時的に取得できません。</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex から返された使用状況データは、サポートされていない形式です。</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Codex に接続できませんでした。最後に取得した使用状況を表示しています。</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Tallyfin の取得ヘルパーが見つからないか破損しています。Tallyfin を再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>残り %1、あと %2 でリセット</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>あと %1 でリセット</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Codex の利用枠が残りわずかです</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Codex の利用枠を使い切りました</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>1 週間の利用枠がリセットされました。</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>5 時間の利用枠がリセットされました。</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>使用状況を表示</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>ペース超過</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>上限間近</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>順調</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>1 日のペース: %1 / 目安 %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>1 日のペースは算出できません</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>週間ペース</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>クレジット: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>レート制限: 不明</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>レート制限: 到達</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>レート制限: 未到達</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>最終確認: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Codex の使用状況</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>使用状況を読み込み中…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5 時間の利用枠</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>1 週間の利用枠</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tallyfin について</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>使用状況を表示</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>最後に更新に成功したのは %1 です。</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>このペースでは 5 時間の利用枠は%1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>このペースでは 1 週間の利用枠は%1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Tallyfin メニュー</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 使用済み</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>期間の %1 が経過</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>1 時間あたり: %1 / 目安 %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>このペースでは%1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>%1にリセット</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>あと %1 でリセット</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>使用状況を取得できません</translation>
    </message>
</context>
</TS>
