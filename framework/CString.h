#pragma once

#include <framework/Export.h>

#include <QString>

/// The text type of fields, messages and filing output. C strings are read as UTF-8.
class KELVRA_EXPORT CString : public QString
{
public:
    CString() = default;
    CString(const char* text) : QString(QString::fromUtf8(text)) {}
    CString(const QString& text) : QString(text) {}

    int GetLength() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return isEmpty(); }
    /// 0 when the texts are equal but for their case.
    int CompareNoCase(const CString& other) const { return compare(other, Qt::CaseInsensitive); }

    // Safe past the end; a negative count gives an empty text.
    CString Left(int count) const { return left(qMax(count, 0)); }
    CString Mid(int start) const { return mid(qMax(start, 0)); }
    CString Mid(int start, int count) const { return Mid(start).Left(count); }
    CString Right(int count) const { return right(qMax(count, 0)); }

    // These change the text in place.
    void Empty() { clear(); }
    CString& Trim() { return *this = trimmed(); }
    CString& MakeUpper() { return *this = toUpper(); }
    CString& sprintf2023(const char* pattern, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
};
