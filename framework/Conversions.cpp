#include <framework/Conversions.h>

#include <framework/Clock.h>

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

QString phoneDigits(const QString& text)
{
    const QString digits = digitsOf(text);
    return digits.size() == 11 && digits.front() == u'1' ? digits.sliced(1) : digits;
}

CString GetDateStr(QDate date, int)
{
    return date.toString(u"yyyy-MM-dd");
}

void FormatQDate(CString& text, QDate date, int)
{
    text = GetDateStr(date);
}

void GetCurTime(CString& text, int)
{
    text = Clock::now().toString(u"yyyy/MM/dd HH:mm:ss");
}

CString GetRawDate(const CString& text)
{
    return digitsOf(text);
}

CString GetRawPhoneStr(const CString& text, bool)
{
    return digitsOf(text);
}

CString GetRawPostcode(const CString& text)
{
    return QString(text).removeIf([](QChar character) { return character.isSpace(); });
}
