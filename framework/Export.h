/*
 * Exports marked classes where Kelvra_EXPORTS is defined and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#ifdef Kelvra_EXPORTS
#define KELVRA_EXPORT Q_DECL_EXPORT
#else
#define KELVRA_EXPORT Q_DECL_IMPORT
#endif
