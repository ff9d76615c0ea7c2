/*
 * Builds the whole text before replacing this one, and returns it for chaining.
 */
#include <framework/CString.h>

#include <cstdarg>

CString& CString::sprintf2023(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    *this = QString::vasprintf(pattern, arguments);
    va_end(arguments);
    return *this;
}
