#pragma once

// A saved form, little-endian: the magic number, the form's number, the data version, the host's values as JSON, the form's stored
// data, and the SHA-256 of all that. Both functions throw a HostError that names the file and the reason.

#include <host/Driver.h>

/// Replaces the file all at once or not at all. Only its owner can read it.
void saveForm(Driver& driver, const QString& path);

/// Reads the file into a fresh form, which is not yet calculated.
std::unique_ptr<Driver> loadForm(const QString& path);
