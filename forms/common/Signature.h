#pragma once

#include <framework/Fields.h>

/// Sets the printed date and time of an electronic signature. A date before 2011 is taken for none: it is dropped, and prints as nothing.
inline void printSignature(CDateTimeField& signedAt, CStringField& printedDate, CStringField& printedTime)
{
    constexpr int earliestYear = 2011;

    const bool isUsable = signedAt.value.date().year() >= earliestYear;
    if (!isUsable)
        signedAt.value.setDate({});
    printedDate = isUsable ? signedAt.value.date().toString(u"yyyyMMdd") : QString();
    printedTime = isUsable ? signedAt.value.time().toString(u"HHmmss") : QString();
}
