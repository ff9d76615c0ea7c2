#pragma once

#include <foundation/Export.h>

/// Marks the library: a host that constructs it is sure to be linked against it.
class ORVANE_EXPORT Orvane
{
public:
    Orvane();
};

/// The text of a date and time that is not set.
extern ORVANE_EXPORT const char* s_datetime_nullstr;
/// The format of a date and time.
extern ORVANE_EXPORT const char* s_datetime_fmt;
