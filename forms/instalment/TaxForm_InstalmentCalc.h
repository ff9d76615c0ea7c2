/*
 * Declares the two pages that TaxData_InstalmentCalc::getUIPages() appends.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_InstalmentCalc_tab1);
DECLARE_PAGE(TaxForm_InstalmentCalc_tab2);
