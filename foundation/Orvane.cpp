/*
 * Defines the library's constructor and its date-time texts, which share one layout.
 */
#include <foundation/Orvane.h>

Orvane::Orvane() = default;

const char* s_datetime_nullstr = "0000/01/01 00:00:00";
const char* s_datetime_fmt = "yyyy/MM/dd HH:mm:ss";
