<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>关于 Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Codex 用量，一目了然。</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>由 Tallyfin 开发者制作。

Tallyfin 是独立的第三方应用，与 OpenAI 无关联。

© 2026 Tallyfin 开发者。保留所有权利。</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Tallyfin 支持页面二维码</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>扫码获取支持</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>用法: tallyfin [--help | --version]

在桌面面板的状态区域显示 Codex 额度还剩多少，点击后打开显示各项数字的面板。
从桌面会话不带参数启动后，它会一直运行，直到您选择“退出”；再次启动时，
会打开正在运行的应用的面板。它从 ~/.codex/auth.json 读取 Codex 登录信息。

  --help     显示此帮助并退出
  --version  显示版本并退出

更多信息请参阅手册页: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: 未知选项 %1；请尝试 &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: 不接受参数，但收到了 %1；请尝试 &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: 无法写入标准输出: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: 无法写入标准输出</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: 没有图形会话（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；请从桌面会话启动 Tallyfin。</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: 此 Wayland 会话没有 X 服务器（未设置 DISPLAY），且未安装 Qt 的 Wayland 平台插件；请安装 qt6-wayland 软件包，或在带有 XWayland 的会话中启动 Tallyfin。</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>可用到重置</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>预计%1用完</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>最近一次刷新失败。</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>无法更新“登录时启动”。</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>未找到 Codex 认证信息。请先登录 Codex。</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>无法读取 Codex 认证信息。</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Codex 认证信息不完整。请重新登录 Codex。</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex 返回了意外的响应。</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex 认证被拒绝。请重新登录 Codex。</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>受 Codex 速率限制，暂时无法刷新。</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>暂时无法获取 Codex 用量。</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex 返回的用量数据格式不受支持。</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>无法连接到 Codex。仍显示最近获取的用量。</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Tallyfin 的获取辅助程序缺失或已损坏，请重新安装 Tallyfin。</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>剩余 %1，%2 后重置</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 后重置</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Codex 额度即将用完</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>已达到 Codex 用量上限</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>每周额度已重置。</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>5 小时额度已重置。</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>查看用量</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>节奏过快</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>接近上限</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>节奏正常</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>每日节奏：%1 / 预算 %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>每日节奏不可用</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>每周节奏</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>点数：</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>速率限制：未知</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>速率限制：已达到</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>速率限制：未达到</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Codex 用量</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>正在加载用量…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5 小时额度</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>每周额度</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>立即刷新</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>查看用量</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>上次成功刷新：%1。</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>按此节奏，5 小时额度%1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>按此节奏，每周额度%1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Tallyfin 菜单</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>时段已过去 %1</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>每小时用量：%1 / 预算 %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>按此节奏：%1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>将于 %1 重置</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>%1 后重置</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>用量不可用</translation>
    </message>
</context>
</TS>
