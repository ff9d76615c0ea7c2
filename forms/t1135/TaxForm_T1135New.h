/*
 * Declares the three pages that the matching source ties to TaxData_T1135New.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1135New_tab1);
DECLARE_PAGE(TaxForm_T1135New_tab2);
DECLARE_PAGE(TaxForm_T1135New_tab3);
