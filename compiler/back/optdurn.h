#pragma once
// The optimizer over the object-code lists of the code sections. It runs
// once per compilation, after instruction selection and before the object
// writer; whatever the -O switches say, it leaves every pseudo-branch
// resolved into real instructions.

// Installs the receivers of "varlocate" pragma entries; called once before
// the source is parsed.
void opt_init();

// A "varlocate" entry: the named symbol lies in that bank, or in that
// section. The records are applied by optimize_assembly, newest first, so
// the older pragma wins for one symbol.
void opt_varlocate_bank(const char* name, int bank);
void opt_varlocate_section(const char* name, const char* section);

// The whole pass over every code section.
void optimize_assembly();
