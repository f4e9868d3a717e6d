// Readable renderings of single records: raw field values, nothing resolved.
// Values are converted to text here, so the stream's formatting state is
// neither used nor changed.
#include <cstring>
#include <ostream>
#include <string>

#include "objfile/coff.h"
#include "objfile/utmisc.h"
#include "platform/clock.h"

namespace {

// sdec takes a signed value so narrow signed fields keep their sign: n_scnum N_DEBUG prints -2,
// where dec would show 4294967294.
std::string dec(uint32_t v) { return std::to_string(v); }
std::string sdec(int32_t v) { return std::to_string(v); }

// "<label>=" and the inline name, or "<offset label>=" and the offset when
// the first four name bytes are zero.
std::string nameField(const char* field, const char* nameLabel, const char* offsetLabel) {
  // Copying the bytes out avoids reading integers through a char pointer; the scnhdr and syment
  // name fields share this 8-byte layout, so one helper serves both. With zero first four bytes
  // and offset 12, a symbol prints "_n_offset=12".
  uint32_t zeroes, offset;
  std::memcpy(&zeroes, field, 4);
  std::memcpy(&offset, field + 4, 4);
  if (zeroes == 0) return std::string(offsetLabel) + "=" + dec(offset);
  return std::string(nameLabel) + "=" + std::string(field, strnlen(field, 8));
}

// The time as ctime shows it, in local time, without its line end.
std::string timeText(uint32_t seconds) {
  // The pattern follows ctime's layout; %e pads a one-digit day with a space, as ctime does.
  return platform::formatLocalTime("%a %b %e %H:%M:%S %Y", static_cast<std::time_t>(seconds));
}

}  // namespace

// Addresses and flag words go through hexPrint, while counts and the magic are in decimal; the
// time stamp is shown both raw and as local time.
void print(const filehdr& r, std::ostream& out) {
  out << "File Header: \n"
      << "f_magic=" << dec(r.f_magic) << '\n'
      << "f_nscns=" << dec(r.f_nscns) << '\n'
      << "f_timdat=" << dec(r.f_timdat) << " (" << timeText(r.f_timdat) << ") \n"
      << "f_symptr=" << hexPrint(r.f_symptr, 4) << '\n'
      << "f_nsyms=" << dec(r.f_nsyms) << '\n'
      << "f_opthdr=" << dec(r.f_opthdr) << '\n'
      << "f_flags=" << hexPrint(r.f_flags, 2) << '\n';
}

void print(const opthdr& r, std::ostream& out) {
  out << "Optional Header: \n"
      << "magic=" << dec(r.magic) << '\n'
      << "vstamp=" << dec(r.vstamp) << '\n'
      << "proc_type=" << hexPrint(r.proc_type, 4) << '\n'
      << "rom_width_bits=" << dec(r.rom_width_bits) << '\n'
      << "ram_width_bits=" << dec(r.ram_width_bits) << '\n';
}

void print(const scnhdr& r, std::ostream& out) {
  out << "Section Header: \n"
      << nameField(r._s_name, "_s_name", "_s_offset") << '\n'
      << "s_paddr=" << hexPrint(r.s_paddr, 4) << '\n'
      << "s_vaddr=" << hexPrint(r.s_vaddr, 4) << '\n'
      << "s_size=" << hexPrint(r.s_size, 4) << '\n'
      << "s_scnptr=" << hexPrint(r.s_scnptr, 4) << '\n'
      << "s_relptr=" << hexPrint(r.s_relptr, 4) << '\n'
      << "s_lnnoptr=" << hexPrint(r.s_lnnoptr, 4) << '\n'
      << "s_nreloc=" << dec(r.s_nreloc) << '\n'
      << "s_nlnno=" << dec(r.s_nlnno) << '\n'
      << "s_flags=" << hexPrint(r.s_flags, 4) << '\n';
}

// Both union members share the first field; a zero line number marks the entry whose first field
// is a symbol index, and any other value marks one whose first field is an address.
void print(const gnu_lineno& r, std::ostream& out) {
  out << "Gnu Line Number: \n";
  if (r.l_lnno != 0)
    out << "l_paddr=" << hexPrint(r.l_paddr, 4) << '\n' << "l_lnno=" << dec(r.l_lnno) << '\n';
  else
    out << "l_symndx=" << dec(r.l_symndx) << '\n';
}

// r_offset is signed, so it uses sdec while the other fields are unsigned.
void print(const reloc& r, std::ostream& out) {
  out << "Relocation: r_vaddr=" << hexPrint(r.r_vaddr, 4) << ", r_symndx=" << dec(r.r_symndx)
      << ", r_offset=" << sdec(r.r_offset) << ", r_type=" << dec(r.r_type) << '\n';
}

void print(const coff_lineno& r, std::ostream& out) {
  out << "Line Number: l_srcndx=" << dec(r.l_srcndx) << ", l_lnno=" << dec(r.l_lnno)
      << ", l_paddr=" << hexPrint(r.l_paddr, 4) << ", l_flags=" << hexPrint(r.l_flags, 2)
      << ", l_fcnndx=" << dec(r.l_fcnndx) << '\n';
}

// Only the name is shown by its form; n_scnum and n_sclass are signed and print negative values as
// such, and n_type is in hex since it packs basic and derived type bits.
void print(const syment& r, std::ostream& out) {
  out << "Symbol: " << nameField(r._n_name, "_n_name", "_n_offset")
      << ", n_value=" << hexPrint(r.n_value, 4) << ", n_scnum=" << sdec(r.n_scnum)
      << ", n_type=" << hexPrint(r.n_type, 2) << ", n_sclass=" << sdec(r.n_sclass)
      << ", n_numaux=" << sdec(r.n_numaux) << '\n';
}

// The widths given to hexPrint match each field's size in bytes, here 1 for the single byte
// x_flags.
void print(const aux_file& r, std::ostream& out) {
  out << "Aux File: x_offset=" << dec(r.x_offset) << ", x_incline=" << dec(r.x_incline)
      << ", x_flags=" << hexPrint(r.x_flags, 1) << '\n';
}

void print(const aux_scn& r, std::ostream& out) {
  out << "Aux Scn: x_scnlen=" << dec(r.x_scnlen) << ", x_nreloc=" << dec(r.x_nreloc)
      << ", x_nlinno=" << dec(r.x_nlinno) << '\n';
}

void print(const aux_tag& r, std::ostream& out) {
  out << "Aux Tag: x_size=" << dec(r.x_size) << ", x_endndx=" << dec(r.x_endndx) << '\n';
}

void print(const aux_eos& r, std::ostream& out) {
  out << "Aux Eos: x_tagndx=" << dec(r.x_tagndx) << ", x_size=" << dec(r.x_size) << '\n';
}

void print(const aux_fcn& r, std::ostream& out) {
  // x_actscnum is a signed section number and goes through sdec.
  out << "Aux Fcn: x_tagndx=" << dec(r.x_tagndx) << " (unused?), x_size=" << dec(r.x_size)
      << " (unused?), x_lnnoptr=" << hexPrint(r.x_lnnoptr, 4) << ", x_endndx=" << dec(r.x_endndx)
      << ", x_actscnum=" << sdec(r.x_actscnum) << '\n';
}

void print(const aux_arr& r, std::ostream& out) {
  out << "Aux Arr: x_tagndx=" << dec(r.x_tagndx) << " (unused?), x_lnno=" << dec(r.x_lnno)
      << " (unused?), x_size=" << dec(r.x_size);
  // char('0' + i) writes the index as one digit, enough for indices 0 to 3.
  for (int i = 0; i < 4; ++i) out << ", x_dimen[" << char('0' + i) << "]=" << dec(r.x_dimen[i]);
  out << '\n';
}

void print(const aux_eobf& r, std::ostream& out) {
  out << "Aux Eobf: x_srcndx=" << dec(r.x_srcndx) << ", x_lnno=" << dec(r.x_lnno) << '\n';
}

void print(const aux_bobf& r, std::ostream& out) {
  out << "Aux Bobf: x_srcndx=" << dec(r.x_srcndx) << ", x_lnno=" << dec(r.x_lnno)
      << ", x_endndx=" << dec(r.x_endndx) << '\n';
}

void print(const aux_var& r, std::ostream& out) {
  out << "Aux Var: x_tagndx=" << dec(r.x_tagndx) << ", x_size=" << dec(r.x_size) << '\n';
}

void print(const aux_field& r, std::ostream& out) {
  out << "Aux Field: x_size=" << dec(r.x_size) << '\n';
}

// x_is_interrupt is printed as its raw number.
void print(const aux_fcn_calls& r, std::ostream& out) {
  out << "Aux Calls: x_calleendx=" << dec(r.x_calleendx)
      << ", x_is_interrupt=" << dec(r.x_is_interrupt) << '\n';
}
