/*
 * Declares the T185 page, which needs no slots of its own.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T185_tab1);
