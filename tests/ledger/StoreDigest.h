#pragma once
#include <QByteArray>

// A digest of every value of every table of the store: two stores with the same digest hold the
// same records.
QByteArray storeDigest();
