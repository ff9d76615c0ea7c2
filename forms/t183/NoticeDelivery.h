#pragma once

#include <foundation/Export.h>

#include <QString>

#include <functional>

/// Part E of T183: how the taxpayer receives notices of assessment. Paper excludes the other two.
struct ORVANE_EXPORT NoticeDelivery
{
    /// The three texts that tell the user what was chosen. Any but the last may be empty.
    struct Summary
    {
        QString first;
        QString second;
        QString outcome;
    };

    /// Finds the choice by putting one question, or three, to `saysYes`.
    static NoticeDelivery ask(const std::function<bool(const QString& question)>& saysYes);
    Summary summary() const;

    bool onPaper = false;
    bool alreadyRegistered = false; ///< for online mail
    bool givesEmail = false;        ///< to register, or to update the address on file
};
