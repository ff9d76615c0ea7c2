/*
 * Declares the two pages that getUIPages appends for the form.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T2043_tab1);
DECLARE_PAGE(TaxForm_T2043_tab2);
