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
