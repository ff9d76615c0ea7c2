/*
 * Declares the page that getUIPages of the form's data class adds.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T777Covid19_tab1);
