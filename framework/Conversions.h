#pragma once

#include <framework/CString.h>

#include <QDate>

// There is one style of date and of time: the unnamed arguments select nothing.

/// "yyyy-MM-dd", or empty for no date.
KELVRA_EXPORT CString GetDateStr(QDate date, int = 0);
/// Sets `text` to the same.
KELVRA_EXPORT void FormatQDate(CString& text, QDate date, int = 0);
/// Sets `text` to the clock's time as "yyyy/MM/dd HH:mm:ss".
KELVRA_EXPORT void GetCurTime(CString& text, int = 0);

/// The input mask of a phone number, and also the text that its field starts with.
inline constexpr char phoneMask[] = "(000)-0000000";

/// The characters from 0 to 9, in order.
KELVRA_EXPORT QString digitsOf(QString text);
/// The digits of a phone number. Of eleven led by 1 it keeps the last ten: the forms take the number without its country code.
KELVRA_EXPORT QString phoneDigits(const QString& text);
/// The digits only.
KELVRA_EXPORT CString GetRawDate(const CString& text);
/// The digits only.
KELVRA_EXPORT CString GetRawPhoneStr(const CString& text, bool = true);
/// The text without blanks.
KELVRA_EXPORT CString GetRawPostcode(const CString& text);
