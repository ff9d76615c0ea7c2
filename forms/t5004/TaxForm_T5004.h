/*
 * Declares the one page class of form T5004.
 */
#pragma once

#include <foundation/Pages.h>

DECLARE_PAGE(TaxForm_T5004_tab1);
