#pragma once

#include <framework/CString.h>

#include <map>
#include <string>

// Every writer appends to `out`, and always writes its element, with no white space around it. Texts are escaped here and only here.
// They are neither trimmed, padded nor cut, but lose the characters that XML forbids. The unnamed arguments select nothing.

KELVRA_EXPORT void writeXMLOpenTagString(CString& out, const char* tag);
KELVRA_EXPORT void writeXMLCloseTagString(CString& out, const char* tag);
KELVRA_EXPORT void writeXMLString(CString& out, const char* tag, const CString& value, int = 0);
/// Signed whole dollars.
KELVRA_EXPORT void writeXMLForLong(CString& out, const char* tag, double amount, bool = false);
/// "true" or "false".
KELVRA_EXPORT void writeXMLForBool(CString& out, const char* tag, bool value, bool = false);
/// Padded with zeros to `width`.
KELVRA_EXPORT void writeXMLInteger(CString& out, const char* tag, int value, int width);

namespace XmlUtil {
KELVRA_EXPORT CString xmlTagString(const char* tag, const CString& value);
KELVRA_EXPORT CString xmlTagString(const char* tag, const char* value);
} // namespace XmlUtil

using TemplateVars = std::map<std::string, CString>;

/// Appends the expansion of a template to `out`, in one pass: a value is never expanded again.
///
///     {{key}}              the value, escaped; nothing when the key is absent
///     {{$key}}             the value of "$key" as it is, for markup
///     {{#key}}…{{/key}}    kept only when the key is present
///
/// Returns 0, or for a malformed template another number, and then leaves `out` alone. The flags select nothing.
KELVRA_EXPORT int processStringTemplatePartInString(CString& out, const CString& templateText, const TemplateVars& vars, int flags = 0);

/// The same for the template in the resource `part`, in UTF-8. A missing resource is a failure.
KELVRA_EXPORT int processTemplatePart(std::string& out, const char* part, const TemplateVars& vars, int flags = 0);
