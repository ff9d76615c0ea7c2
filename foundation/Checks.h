#pragma once

#include <framework/CString.h>

#include <list>

/// For the forms that check nothing unless the host asks for it with bit 0 of the mode.
inline bool asksForChecks(unsigned char mode)
{
    return (mode & 1) != 0;
}

/// Collects the messages of one `Validate`:
///
///     Checks checks(messages);
///     checks.reportIf(fld_name.IsEmptyIfRemoveBlank(), "Please enter %s.", "the name");
///     return checks.count();
class Checks
{
public:
    explicit Checks(std::list<CString>& messages) : m_messages(messages) {}

    /// Appends the message when `failed`. With arguments it is a printf pattern; without, it is used as it stands.
    template <class... Arguments> void reportIf(bool failed, const char* message, Arguments... arguments)
    {
        if (!failed)
            return;
        if constexpr (sizeof...(arguments) == 0)
            m_messages.emplace_back(message);
        else
            m_messages.emplace_back(QString::asprintf(message, arguments...));
        ++m_count;
    }

    /// The number of messages appended here, apart from those that the list already held.
    int count() const { return m_count; }

private:
    std::list<CString>& m_messages;
    int m_count = 0;
};
