/*
 * Declares the three T2048 pages that the matching source file defines.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T2048_tab1);
DECLARE_PAGE(TaxForm_T2048_tab2);
DECLARE_PAGE(TaxForm_T2048_tab3);
