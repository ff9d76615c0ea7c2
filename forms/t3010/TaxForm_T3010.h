/*
 * Declares the eight page classes of the form, one for each tab layout.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T3010_tab1);
DECLARE_PAGE(TaxForm_T3010_tab2);
DECLARE_PAGE(TaxForm_T3010_tab3);
DECLARE_PAGE(TaxForm_T3010_tab4);
DECLARE_PAGE(TaxForm_T3010_tab5);
DECLARE_PAGE(TaxForm_T3010_tab6);
DECLARE_PAGE(TaxForm_T3010_tab7);
DECLARE_PAGE(TaxForm_T3010_tab8);
