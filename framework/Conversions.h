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

/// A text for a masked field, judged whole as its edit judges what is typed, pasted or requested there.
struct MaskedEntry
{
    QString stored{};  ///< what the edit stores: the digits in the mask's places, with all of the mask's separators
    QString problem{}; ///< why the text is refused, as "it has 13 digits, and the line holds 12"; empty when it is taken
};

/// Judges `text` for an input mask of "0" for each digit and of separators. Blanks, dashes, dots, brackets and a leading "+" set
/// digits apart and fall away; any other character refuses the text whole, as do more digits than the mask holds, except that a
/// phone keeps the last ten of eleven led by 1. A text pasted into an entry makes an entry with the digits `before` and `after` it,
/// and those digits count with its own.
KELVRA_EXPORT MaskedEntry judgeMasked(const QString& mask, const QString& text, const QString& before = {}, const QString& after = {});

/// The characters from 0 to 9, in order.
KELVRA_EXPORT QString digitsOf(QString text);
/// Which end of a text a cut keeps.
enum class Keep { Start, End };
/// The width of one character in a cut.
using CharacterWidth = qsizetype (*)(QStringView character);
/// A width for a cut that counts characters, as XML and NETFILE do.
inline qsizetype oneEach(QStringView /*character*/)
{
    return 1;
}
/// As many whole characters from the start of `text`, or from its end, as fit in `room`, a surrogate pair being one character, and
/// each as wide as `width` says: by default its UTF-16 units. Every cut of a text goes through here, so none parts a pair.
KELVRA_EXPORT QString cutWhole(QStringView text, qsizetype room, CharacterWidth width = nullptr, Keep keep = Keep::Start);
/// The digits only.
KELVRA_EXPORT CString GetRawDate(const CString& text);
/// The digits only.
KELVRA_EXPORT CString GetRawPhoneStr(const CString& text, bool = true);
/// The text without blanks.
KELVRA_EXPORT CString GetRawPostcode(const CString& text);
