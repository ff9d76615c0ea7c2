/*
 * Declares the page class on which Schedule D is shown and answered.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T1248SchD_tab1);
