#pragma once
// Reads from the window what decides the report body: the panel's ticks, the
// method, terrain and pipe kind, the project data, the text templates and the
// point grid.

#include "report/ukladraportu.h"

namespace report {

class FormValues;

ZawartoscRaportu OdczytajZawartosc(const FormValues& form);

} // namespace report
