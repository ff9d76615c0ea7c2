/*
 * Declares the one page that shows Schedule 12.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_Sch12_MultigHomeReno_tab1);
