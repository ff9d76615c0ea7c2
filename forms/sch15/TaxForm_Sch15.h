/*
 * Declares the three pages that share the Schedule 15 data.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_Sch15_tab1);
DECLARE_PAGE(TaxForm_Sch15_tab2);
DECLARE_PAGE(TaxForm_Sch15_tab3);
