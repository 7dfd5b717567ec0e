#pragma once

#include "support/main_database_test.h"

using PetShopTest = MainDatabaseTest;
