<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version, such as &quot;1.2.0&quot;.</extracomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>About Tallyfin</source>
        <translation>حول Tallyfin</translation>
    </message>
    <message>
        <source>Your Codex usage. At a glance.</source>
        <translation>استخدامك لـ Codex. بنظرة سريعة.</translation>
    </message>
    <message>
        <source>Made by the Tallyfin developers.

Tallyfin is an independent third-party application and is not affiliated with OpenAI.

© 2026 The Tallyfin developers. All rights reserved.</source>
        <translation>من صنع مطوّري Tallyfin.

يُعدّ Tallyfin تطبيقًا مستقلًا من جهة خارجية، ولا يرتبط بشركة OpenAI.

© 2026 مطوّرو Tallyfin. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>QR code for Tallyfin support</source>
        <translation>رمز QR لدعم Tallyfin</translation>
    </message>
    <message>
        <source>Scan for support</source>
        <translation>امسح الرمز للدعم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <translation>الاستخدام: tallyfin [--help | --version]

يعرض في منطقة الحالة بلوحة سطح المكتب ما تبقى من حصة Codex، ولوحة بالأرقام عند
النقر. عند تشغيله دون وسائط من جلسة سطح مكتب يبقى يعمل حتى تختار «إنهاء»، وعند
تشغيله مرة أخرى يفتح لوحة التطبيق العامل. يقرأ تسجيل الدخول إلى Codex من
~/.codex/auth.json.

  --help     عرض هذه المساعدة والخروج
  --version  عرض الإصدار والخروج

المزيد في صفحة الدليل: man tallyfin</translation>
    </message>
    <message>
        <source>tallyfin: unknown option %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the option given, in quotes, such as &apos;--bogus&apos;.</extracomment>
        <translation>tallyfin: خيار غير معروف %1؛ جرّب &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: takes no arguments, but was given %1; try &apos;tallyfin --help&apos;</source>
        <extracomment>%1 is the first argument given, in quotes.</extracomment>
        <translation>tallyfin: لا يقبل وسائط، لكنه تلقى %1؛ جرّب &apos;tallyfin --help&apos;</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, in English, such as &quot;No space left on device&quot;.</extracomment>
        <translation>tallyfin: تعذرت الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>tallyfin: could not write to standard output</source>
        <translation>tallyfin: تعذرت الكتابة إلى المخرج القياسي</translation>
    </message>
    <message>
        <source>tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start Tallyfin from a desktop session.</source>
        <extracomment>Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.</extracomment>
        <translation>tallyfin: لا توجد جلسة رسومية (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)؛ شغّل Tallyfin من جلسة سطح مكتب.</translation>
    </message>
    <message>
        <source>tallyfin: this Wayland session has no X server (DISPLAY is not set) and Qt&apos;s Wayland platform plugin is not installed; install the qt6-wayland package, or start Tallyfin in a session with XWayland.</source>
        <extracomment>Keep DISPLAY, qt6-wayland and XWayland as they are.</extracomment>
        <translation>tallyfin: جلسة Wayland هذه بلا خادم X (لم يُضبط DISPLAY) ومُلحق منصة Wayland الخاص بـ Qt غير مثبت؛ ثبّت الحزمة qt6-wayland أو شغّل Tallyfin في جلسة فيها XWayland.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>lasts until reset</source>
        <translation>تكفي حتى التجدد</translation>
    </message>
    <message>
        <source>runs out %1</source>
        <extracomment>%1 is a relative phrase (&quot;in 2 hours&quot;, &quot;now&quot;) or a weekday and time (&quot;Thu 3:40 PM&quot;).</extracomment>
        <translation>تنفد %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The latest refresh failed.</source>
        <translation>فشل التحديث الأخير.</translation>
    </message>
    <message>
        <source>Could not update Launch at Login.</source>
        <translation>تعذّر تغيير «التشغيل عند تسجيل الدخول».</translation>
    </message>
    <message>
        <source>Codex authentication not found. Sign in to Codex first.</source>
        <translation>لم يُعثر على بيانات مصادقة Codex. سجّل الدخول إلى Codex أولًا.</translation>
    </message>
    <message>
        <source>Codex authentication could not be read.</source>
        <translation>تعذّرت قراءة بيانات مصادقة Codex.</translation>
    </message>
    <message>
        <source>Codex authentication is incomplete. Sign in to Codex again.</source>
        <translation>بيانات مصادقة Codex غير مكتملة. سجّل الدخول إلى Codex مجددًا.</translation>
    </message>
    <message>
        <source>Codex returned an unexpected response.</source>
        <translation>أعاد Codex استجابة غير متوقعة.</translation>
    </message>
    <message>
        <source>Codex authentication was rejected. Sign in to Codex again.</source>
        <translation>رفض Codex بيانات المصادقة. سجّل الدخول إلى Codex مجددًا.</translation>
    </message>
    <message>
        <source>Codex is temporarily rate-limiting refreshes.</source>
        <translation>يحدّ Codex مؤقتًا من معدل التحديثات.</translation>
    </message>
    <message>
        <source>Codex usage is temporarily unavailable.</source>
        <translation>بيانات استخدام Codex غير متاحة مؤقتًا.</translation>
    </message>
    <message>
        <source>Codex returned usage data in an unsupported format.</source>
        <translation>أعاد Codex بيانات الاستخدام بتنسيق غير مدعوم.</translation>
    </message>
    <message>
        <source>Codex could not be reached. The latest usage is still shown.</source>
        <translation>تعذّر الوصول إلى Codex. ما زالت آخر بيانات الاستخدام معروضة.</translation>
    </message>
    <message>
        <source>Tallyfin&apos;s fetch helper is missing or broken; reinstall Tallyfin.</source>
        <translation>أداة الجلب في Tallyfin مفقودة أو معطّلة؛ أعد تثبيت Tallyfin.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 left, resets in %2</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;; %2 the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>المتبقي %1، وتتجدد بعد %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the share left, such as &quot;8%&quot;.</extracomment>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 12m&quot;.</extracomment>
        <translation>تتجدد بعد %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the allowance (&quot;5-hour allowance&quot;), %2 its figures (&quot;8% left, resets in 1h 12m&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Codex allowance running low</source>
        <translation>حصة Codex توشك على النفاد</translation>
    </message>
    <message>
        <source>Codex usage limit reached</source>
        <translation>تم بلوغ حد استخدام Codex</translation>
    </message>
    <message>
        <source>Your weekly allowance has reset.</source>
        <translation>تجددت حصتك الأسبوعية.</translation>
    </message>
    <message>
        <source>Your 5-hour allowance has reset.</source>
        <translation>تجددت حصتك للساعات الخمس.</translation>
    </message>
    <message>
        <source>Show Usage</source>
        <translation>عرض الاستخدام</translation>
    </message>
</context>
<context>
    <name>PaceRow</name>
    <message>
        <source>Over pace</source>
        <translation>أسرع من الوتيرة</translation>
    </message>
    <message>
        <source>Near limit</source>
        <translation>قريب من الحد</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>ضمن الوتيرة</translation>
    </message>
    <message>
        <source>Daily pace: %1 / %2 budget</source>
        <extracomment>%1 is the share of the weekly allowance used per day so far, %2 the share an even pace allows.</extracomment>
        <translation>الوتيرة اليومية: %1 / الميزانية %2</translation>
    </message>
    <message>
        <source>Daily pace unavailable</source>
        <translation>الوتيرة اليومية غير متاحة</translation>
    </message>
    <message>
        <source>Weekly pace</source>
        <translation>الوتيرة الأسبوعية</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Credits: </source>
        <extracomment>Followed by the credits balance, or by &quot;Unlimited&quot;.</extracomment>
        <translation>الأرصدة: </translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدودة</translation>
    </message>
    <message>
        <source>Rate limit: Unknown</source>
        <translation>حد المعدل: غير معروف</translation>
    </message>
    <message>
        <source>Rate limit: Reached</source>
        <translation>حد المعدل: تم بلوغه</translation>
    </message>
    <message>
        <source>Rate limit: Not reached</source>
        <translation>حد المعدل: لم يُبلغ</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <extracomment>%1 is a relative phrase such as &quot;5 minutes ago&quot; or &quot;now&quot;.</extracomment>
        <translation>آخر تحقق: %1</translation>
    </message>
    <message>
        <source>Codex Usage</source>
        <translation>استخدام Codex</translation>
    </message>
    <message>
        <source>Loading usage…</source>
        <translation>جارٍ تحميل الاستخدام…</translation>
    </message>
    <message>
        <source>5-hour allowance</source>
        <translation>حصة الساعات الخمس</translation>
    </message>
    <message>
        <source>Weekly allowance</source>
        <translation>الحصة الأسبوعية</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>تحديث الآن</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show Usage</source>
        <translation>عرض الاستخدام</translation>
    </message>
    <message>
        <source>Last successful refresh: %1.</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>آخر تحديث ناجح: %1.</translation>
    </message>
    <message>
        <source>5-hour allowance at this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>حصة الساعات الخمس بهذه الوتيرة: %1</translation>
    </message>
    <message>
        <source>Weekly allowance at this pace: %1</source>
        <translation>الحصة الأسبوعية بهذه الوتيرة: %1</translation>
    </message>
    <message>
        <source>Tallyfin menu</source>
        <extracomment>The name screen readers give the item&apos;s own menu, where the app draws it.</extracomment>
        <translation>قائمة Tallyfin</translation>
    </message>
</context>
<context>
    <name>WindowRow</name>
    <message>
        <source>%1 used</source>
        <extracomment>%1 is a percentage such as &quot;73%&quot;.</extracomment>
        <translation>المستخدم: %1</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>%1 is a percentage such as &quot;27%&quot;.</extracomment>
        <translation>المتبقي: %1</translation>
    </message>
    <message>
        <source>%1 of the window elapsed</source>
        <extracomment>What screen readers say of the mark on the bar; %1 is a percentage such as &quot;40%&quot;.</extracomment>
        <translation>انقضى %1 من الفترة</translation>
    </message>
    <message>
        <source>Hourly rate: %1 / %2 budget</source>
        <extracomment>%1 is the share of the window used per hour so far, %2 the share an even pace allows.</extracomment>
        <translation>الاستهلاك بالساعة: %1 / الميزانية %2</translation>
    </message>
    <message>
        <source>At this pace: %1</source>
        <extracomment>%1 is a forecast: &quot;runs out in 2 hours&quot;, &quot;runs out Thu 3:40 PM&quot; or &quot;lasts until reset&quot;.</extracomment>
        <translation>بهذه الوتيرة: %1</translation>
    </message>
    <message>
        <source>Resets %1</source>
        <extracomment>%1 is a date and time such as &quot;Dec 16, 2026, 10:26 PM&quot;.</extracomment>
        <translation>تتجدد في %1</translation>
    </message>
    <message>
        <source>Resets in %1</source>
        <extracomment>%1 is the time left, such as &quot;1h 58m&quot;.</extracomment>
        <translation>تتجدد بعد %1</translation>
    </message>
    <message>
        <source>Usage unavailable</source>
        <translation>الاستخدام غير متاح</translation>
    </message>
</context>
</TS>
