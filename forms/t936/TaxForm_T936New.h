/*
 * Declares the two pages that getUIPages of the form's data class adds.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T936New_tab1);
DECLARE_PAGE(TaxForm_T936New_tab2);
