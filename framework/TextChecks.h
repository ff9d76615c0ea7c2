#pragma once

#include <framework/CString.h>

// Each check is true for an acceptable text, and false for an empty one.

/// "K1A 0B1", in either case, with its blank.
KELVRA_EXPORT bool CheckCAPostCode(const CString& text);
/// Nine digits, "RZ" and four digits.
KELVRA_EXPORT bool CheckPartnershipID(const CString& text);
/// Letters of any alphabet, blanks and .,'’-()
KELVRA_EXPORT bool CheckCityName(const CString& text);
/// As a city name, and also digits and #/&
KELVRA_EXPORT bool CheckAddress(const CString& text);
/// One "@", something before it, a dotted domain after it, and no blanks.
KELVRA_EXPORT bool checkEmail(const CString& text);
/// Exactly ten digits, whatever stands between them. The flag selects nothing.
KELVRA_EXPORT bool CheckPhoneFlatEditNumber(const CString& text, bool = true);
/// A digit from 1 to 9, which neither an emptied mask, "()-", nor the initial "(000)-0000000" has.
KELVRA_EXPORT bool ChkPhoneStrHasSomething(const CString& text);
/// Some character of `set` occurs in the text.
KELVRA_EXPORT bool StringHasChars(const CString& text, const CString& set);
