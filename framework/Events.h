#pragma once

#include <framework/Export.h>

#include <QEvent>

// What pages ask of the host. The host answers by writing fields, before the delivery returns.

/// A request known by its number.
class KELVRA_EXPORT EventByEventID : public QEvent
{
public:
    enum Id { T183RequestSignature = 1831, T183FetchSignature = 1832, RC71RequestSignature = 1871, RC71FetchSignature = 1872 };

    static const Type eventType;
    explicit EventByEventID(int id);

    int id;
};

/// Asks for the preparer's details to be copied into RC59 or RC59X.
class KELVRA_EXPORT EventRC59ESync : public QEvent
{
public:
    static const Type eventType;
    EventRC59ESync();
};

/// Asks for the preparer's details to be copied into T1013.
class KELVRA_EXPORT EventT1013Sync : public QEvent
{
public:
    static const Type eventType;
    EventT1013Sync();
};
