<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>Tallyfin 정보</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>Codex 사용량을 한눈에.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>Tallyfin 개발자들이 만들었습니다.

Tallyfin은 독립적인 서드파티 애플리케이션이며 OpenAI와 제휴 관계가 없습니다.

© 2026 Tallyfin 개발자. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>Tallyfin 지원 QR 코드</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>스캔하여 지원 받기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>사용법: tallyfin [--help | --version]

데스크톱 패널의 상태 영역에 Codex 사용 한도가 얼마나 남았는지 표시하고,
클릭하면 수치를 보여 주는 패널을 엽니다. 데스크톱 세션에서 인수 없이
시작하면 &apos;종료&apos;를 선택할 때까지 실행되며, 다시 시작하면 실행 중인 앱의
패널을 엽니다. Codex 로그인 정보는 ~/.codex/auth.json에서 읽습니다.

  --help     이 도움말을 표시하고 종료
  --version  버전을 표시하고 종료

자세한 내용은 매뉴얼 페이지를 참조하세요: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: 알 수 없는 옵션 %1; &apos;tallyfin --help&apos;를 참조하세요</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: 인수를 받지 않지만 %1이(가) 주어졌습니다; &apos;tallyfin --help&apos;를 참조하세요</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: 표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: 표준 출력에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: 그래픽 세션이 없습니다(DISPLAY와 WAYLAND_DISPLAY가 모두 설정되지 않음). 데스크톱 세션에서 Tallyfin을 시작하세요.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: 이 Wayland 세션에는 X 서버가 없고(DISPLAY가 설정되지 않음) Qt의 Wayland 플랫폼 플러그인이 설치되어 있지 않습니다. qt6-wayland 패키지를 설치하거나 XWayland가 있는 세션에서 Tallyfin을 시작하세요.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>초기화 전까지 충분</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>%1 소진 예상</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>최근 새로 고침에 실패했습니다.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>‘로그인 시 실행’ 설정을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>Codex 인증 정보를 찾을 수 없습니다. 먼저 Codex에 로그인하세요.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>Codex 인증 정보를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>Codex 인증 정보가 불완전합니다. Codex에 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>Codex에서 예기치 않은 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>Codex 인증이 거부되었습니다. Codex에 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>Codex에서 새로 고침 요청을 일시적으로 제한하고 있습니다.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>Codex 사용량을 일시적으로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>Codex에서 지원되지 않는 형식의 사용량 데이터를 반환했습니다.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>Codex에 연결할 수 없습니다. 마지막으로 가져온 사용량을 계속 표시합니다.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>Tallyfin의 가져오기 도우미가 없거나 손상되었습니다. Tallyfin을 다시 설치하세요.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 남음, %2 후 초기화</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>%1 후 초기화</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>Codex 사용 한도가 얼마 남지 않았습니다</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>Codex 사용 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>주간 사용 한도가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>5시간 사용 한도가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>사용량 보기</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>속도 초과</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>한도 임박</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>적정 속도</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>일일 속도: %1 / 예산 %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>일일 속도를 알 수 없음</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>주간 속도</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>크레딧: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>사용량 제한: 알 수 없음</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>사용량 제한: 도달함</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>사용량 제한: 도달하지 않음</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>Codex 사용량</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>사용량 불러오는 중…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>5시간 사용 한도</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>주간 사용 한도</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>지금 새로 고침</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>사용량 보기</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>마지막으로 새로 고침에 성공한 시각: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>이 속도라면 5시간 사용 한도는 %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>이 속도라면 주간 사용 한도는 %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>Tallyfin 메뉴</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>%1 사용함</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>기간의 %1 경과</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>시간당 사용률: %1 / 예산 %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>이 속도라면 %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>%1에 초기화</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>%1 후 초기화</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>사용량을 알 수 없음</translation>
    </message>
</context>
</TS>
