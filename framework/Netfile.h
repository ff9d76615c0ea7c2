#pragma once

#include <framework/Fields.h>

/// The host's block for NETFILE output.
struct NetfileGenObjParamStru
{
    int recordCount = 0;
    CString* output = nullptr;
};

// Each call appends one record, "CODE=VALUE" and a line feed, zeros and negatives included.
// With a field, line code 0 means the field's own code.

/// Whole dollars.
KELVRA_EXPORT void NETFILE_DOLLAR_FIELD_Func(int lineCode, const CFloatField& field, NetfileGenObjParamStru& block);
/// Whole dollars, but a zero is filed as 1.
KELVRA_EXPORT void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int lineCode, const CFloatField& field, NetfileGenObjParamStru& block);
/// Two decimals.
KELVRA_EXPORT void NETFILE_DOLLARCENT_VALUE_Func(int lineCode, double value, NetfileGenObjParamStru& block);
/// The shortest form: "1", "2.5".
KELVRA_EXPORT void NETFILE_NUMERIC_VALUE_Func(int lineCode, double value, NetfileGenObjParamStru& block);
/// Without control characters, and padded with blanks or cut to `width`.
KELVRA_EXPORT void NETFILE_STRING_VALUE_Func(int lineCode, int width, const char* text, NetfileGenObjParamStru& block);
