/*
 * Exports marked symbols where Orvane_EXPORTS is defined, and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#ifdef Orvane_EXPORTS
#define ORVANE_EXPORT Q_DECL_EXPORT
#else
#define ORVANE_EXPORT Q_DECL_IMPORT
#endif
