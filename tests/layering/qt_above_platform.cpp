// Must not compile: Qt is the platform's own business.
#include <QString>

#include "finance/cash_book.h"

QString Probe() { return QString(); }
