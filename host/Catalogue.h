#pragma once

#include <host/Driver.h>

#include <memory>
#include <span>

struct CatalogueEntry
{
    const char* name;
    ENUMTYPE_FORM number;
    const char* title;
    std::unique_ptr<Driver> (*create)();
};

/// Every form of the library.
std::span<const CatalogueEntry> catalogue();

// Null when there is no such form.
const CatalogueEntry* findForm(const QString& name);
const CatalogueEntry* findForm(ENUMTYPE_FORM number);
