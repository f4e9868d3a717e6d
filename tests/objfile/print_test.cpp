/*
 * Pins the exact text of each record printer and of the whole-object dump. The tests cover which
 * fields show as signed decimal and which as zero-padded hex, how inline and string-table names
 * appear, and the golden dumps of an empty object, an object whose section maps disagree, and a
 * full object read back from its bytes. Outputs are compared as whole strings, so any change in
 * spacing, labels or field order fails here.
 */
#include <gtest/gtest.h>

#include "tests/objfile/helpers.h"

using namespace objtest;

namespace {

// Prints one record into a stream already set to hex with base prefixes, so a printer relying on
// the stream's flags would change the text, and then confirms the flags were not reset.
template <typename Record>
std::string printed(const Record& r) {
  std::ostringstream out;
  out << std::hex << std::showbase;  // the printers neither use nor change this
  print(r, out);
  EXPECT_TRUE(out.flags() & std::ios::hex);
  return out.str();
}

TEST(Printers, SignedAndHexRenderings) {
  // 0xFFFF in the signed offset prints as -1, while the address gets eight hex digits with prefix.
  reloc r{0x20, 3, static_cast<int16_t>(0xFFFF), RELOCT_LOW};
  EXPECT_EQ(printed(r), "Relocation: r_vaddr=0x00000020, r_symndx=3, r_offset=-1, r_type=4\n");

  // Section number 0xFFFE prints as -2 and storage class 0xFF as -1, so both are printed signed;
  // the eight-character name prints in full with no terminator.
  syment s = symbol("eightchr", 0x1234, static_cast<int16_t>(0xFFFE), 0x24,
                    static_cast<int8_t>(0xFF), 0);
  EXPECT_EQ(printed(s), "Symbol: _n_name=eightchr, n_value=0x00001234, n_scnum=-2, "
                        "n_type=0x0024, n_sclass=-1, n_numaux=0\n");
  // The block storage class appears in decimal as 100.
  EXPECT_EQ(printed(symbol(".bb", 0, 1, 0, C_BLOCK, 0)).find("n_sclass=100,") != std::string::npos,
            true);
  // A symbol named through the string table prints its offset under _n_offset instead of a name.
  EXPECT_EQ(printed(stringSymbol(30, 1, C_EXT, 0)).substr(0, 21), "Symbol: _n_offset=30,");

  aux_file f{};
  f.x_flags = 1;
  // Only x_flags is hex, with two digits; the other aux file fields are decimal.
  EXPECT_EQ(printed(f), "Aux File: x_offset=0, x_incline=0, x_flags=0x01\n");
}

TEST(Printers, BlockRecords) {
  // Fields go in order magic, section count, time stamp, symbol pointer, symbol count, optional
  // header size, flags; magic 0x1234 prints as 4660 and the time stamp is followed by its calendar
  // rendering.
  filehdr h{0x1234, 1, 0, 0x40, 2, 16, 0x8002};
  EXPECT_EQ(printed(h),
            "File Header: \nf_magic=4660\nf_nscns=1\nf_timdat=0 (Thu Jan  1 00:00:00 1970) \n"
            "f_symptr=0x00000040\nf_nsyms=2\nf_opthdr=16\nf_flags=0x8002\n");
  scnhdr s{};
  std::memcpy(s._s_name, "\0abc", 4);  // first byte zero, not all four: an empty name
  s.s_flags = 0x20;
  std::string text = printed(s);
  // Only the label of the name field is checked here.
  EXPECT_EQ(text.substr(0, 25), "Section Header: \n_s_name=");
  EXPECT_NE(text.find("\ns_flags=0x00000020\n"), std::string::npos);

  // A zero line number gives the form with only the symbol index, and a nonzero one the
  // address-and-line form.
  gnu_lineno start{};
  start.l_symndx = 7;
  EXPECT_EQ(printed(start), "Gnu Line Number: \nl_symndx=7\n");
  gnu_lineno line{};
  line.l_paddr = 0x20;
  line.l_lnno = 12;
  EXPECT_EQ(printed(line), "Gnu Line Number: \nl_paddr=0x00000020\nl_lnno=12\n");
}

// Dumps a whole object; print takes a non-const Coff because, as the next test shows, it can add
// map entries.
std::string dumped(Coff& c) {
  std::ostringstream out;
  c.print(out);
  return out.str();
}

// The opening of every dump for an object whose headers are all zero.
const char* kHeaders =
    "CoffFile: \n\n"
    "File Header: \nf_magic=0\nf_nscns=0\nf_timdat=0 (Thu Jan  1 00:00:00 1970) \n"
    "f_symptr=0x00000000\nf_nsyms=0\nf_opthdr=0\nf_flags=0x0000\n\n"
    "Optional Header: \nmagic=0\nvstamp=0\nproc_type=0x00000000\nrom_width_bits=0\n"
    "ram_width_bits=0\n\n";

TEST(Dump, EmptyObjectAndMissingEntries) {
  fixedClock();
  Coff empty;
  EXPECT_EQ(dumped(empty), std::string(kHeaders) + "Symbol Table: \nString Table: \n");

  Coff c;
  c.cScnNum[1] = "ghost";  // numbered, but in no other map
  c.cScnNum[2] = ".e";
  c.cRawData[".e"] = Data();
  // Each numbered section prints a header block and a Raw Data block even when maps lack its
  // entries; the missing "ghost" header prints as all zeros, its zero first word shown as
  // _s_offset=0, and empty data prints as blank lines.
  EXPECT_EQ(dumped(c), std::string(kHeaders) +
                           "Section Header: \n_s_offset=0\ns_paddr=0x00000000\ns_vaddr=0x00000000\n"
                           "s_size=0x00000000\ns_scnptr=0x00000000\ns_relptr=0x00000000\n"
                           "s_lnnoptr=0x00000000\ns_nreloc=0\ns_nlnno=0\ns_flags=0x00000000\n\n"
                           "Raw Data: \n" +
                           "Section Header: \n_s_offset=0\ns_paddr=0x00000000\ns_vaddr=0x00000000\n"
                           "s_size=0x00000000\ns_scnptr=0x00000000\ns_relptr=0x00000000\n"
                           "s_lnnoptr=0x00000000\ns_nreloc=0\ns_nlnno=0\ns_flags=0x00000000\n\n"
                           "Raw Data: \n\n\n\n"
                           "Symbol Table: \nString Table: \n");
  EXPECT_EQ(c.cScnHdr.count("ghost"), 1u);  // the dump added the entry
  // Raw data for the missing section is printed without being added to the map.
  EXPECT_EQ(c.cRawData.count("ghost"), 0u);
}

// The dump of the object with every aux kind, as read back from its file.
TEST(Dump, GoldenTextOfEveryRecordKind) {
  // The object is laid out and read back first, so the pointers, counts and aux kinds in the dump
  // are the ones the reader produced.
  std::unique_ptr<Coff> c(readBytes(layOut(richModel())));
  ASSERT_TRUE(c);
  // Both address fields are zero in three of the four sections, so that text is shared.
  const std::string header =
      "s_paddr=0x00000000\ns_vaddr=0x00000000\n";
  // The pointers chain up: 20 header bytes, 16 optional and 4×40 section headers put raw data at
  // 0xc4; .code's 4 bytes and the long section's 3 reach relocations at 0xcb; two 12-byte
  // relocations reach line numbers at 0xe3; three 16-byte entries reach symbols at 0x113. Sections
  // with s_scnptr 0 dump zeros of their size.
  EXPECT_EQ(dumped(*c),
            "CoffFile: \n\n"
            "File Header: \nf_magic=4660\nf_nscns=4\nf_timdat=0 (Thu Jan  1 00:00:00 1970) \n"
            "f_symptr=0x00000113\nf_nsyms=23\nf_opthdr=16\nf_flags=0x0000\n\n"
            "Optional Header: \nmagic=22136\nvstamp=1\nproc_type=0x00004520\nrom_width_bits=16\n"
            "ram_width_bits=8\n\n"
            "Section Header: \n_s_name=.code\n" + header +
            "s_size=0x00000004\ns_scnptr=0x000000c4\ns_relptr=0x000000cb\ns_lnnoptr=0x000000e3\n"
            "s_nreloc=2\ns_nlnno=3\ns_flags=0x00000020\n\n"
            "Line Number: l_srcndx=0, l_lnno=1, l_paddr=0x00000000, l_flags=0x0001, l_fcnndx=2\n"
            "Line Number: l_srcndx=0, l_lnno=2, l_paddr=0x00000002, l_flags=0x0001, l_fcnndx=2\n"
            "Line Number: l_srcndx=0, l_lnno=3, l_paddr=0x00000002, l_flags=0x0000, l_fcnndx=2\n\n"
            "Relocation: r_vaddr=0x00000000, r_symndx=2, r_offset=0, r_type=1\n"
            "Relocation: r_vaddr=0x00000002, r_symndx=21, r_offset=-1, r_type=4\n\n"
            "Raw Data: \n1234efff\n\n\n"
            "Section Header: \n_s_offset=4\ns_paddr=0x00000100\ns_vaddr=0x00000000\n"
            "s_size=0x00000003\ns_scnptr=0x000000c8\ns_relptr=0x00000000\ns_lnnoptr=0x00000000\n"
            "s_nreloc=0\ns_nlnno=0\ns_flags=0x00001040\n\n"
            "Raw Data: \n616263\n\n\n"
            "Section Header: \n_s_name=.udata\n" + header +
            "s_size=0x00000005\ns_scnptr=0x00000000\ns_relptr=0x00000000\ns_lnnoptr=0x00000000\n"
            "s_nreloc=0\ns_nlnno=0\ns_flags=0x00000080\n\n"
            "Raw Data: \n00000000 00\n\n\n"
            "Section Header: \n_s_name=.frame\n" + header +
            "s_size=0x00000002\ns_scnptr=0x00000000\ns_relptr=0x00000000\ns_lnnoptr=0x00000000\n"
            "s_nreloc=0\ns_nlnno=0\ns_flags=0x00010000\n\n"
            "Raw Data: \n0000\n\n\n"
            "Symbol Table: \n"
            "Index[0]= Symbol: _n_name=.file, n_value=0x00000000, n_scnum=-2, n_type=0x0000, n_sclass=103, n_numaux=1\n"
            "Index[1]= Aux File: x_offset=22, x_incline=0, x_flags=0x01\n"
            "Index[2]= Symbol: _n_name=f, n_value=0x00000000, n_scnum=1, n_type=0x0024, n_sclass=2, n_numaux=2\n"
            "Index[3]= Aux Fcn: x_tagndx=0 (unused?), x_size=0 (unused?), x_lnnoptr=0x000000f3, x_endndx=22, x_actscnum=4\n"
            "Index[4]= Aux Calls: x_calleendx=4294967295, x_is_interrupt=0\n"
            "Index[5]= Symbol: _n_name=.bf, n_value=0x00000000, n_scnum=1, n_type=0x0000, n_sclass=101, n_numaux=1\n"
            "Index[6]= Aux Bobf: x_srcndx=0, x_lnno=1, x_endndx=0\n"
            "Index[7]= Symbol: _n_name=.ef, n_value=0x00000002, n_scnum=1, n_type=0x0000, n_sclass=101, n_numaux=1\n"
            "Index[8]= Aux Eobf: x_srcndx=0, x_lnno=3\n"
            "Index[9]= Symbol: _n_name=tag, n_value=0x00000000, n_scnum=-2, n_type=0x0008, n_sclass=10, n_numaux=1\n"
            "Index[10]= Aux Tag: x_size=3, x_endndx=0\n"
            "Index[11]= Symbol: _n_name=.eos, n_value=0x00000003, n_scnum=-2, n_type=0x0008, n_sclass=102, n_numaux=1\n"
            "Index[12]= Aux Eos: x_tagndx=9, x_size=3\n"
            "Index[13]= Symbol: _n_name=arr, n_value=0x00000000, n_scnum=2, n_type=0x0032, n_sclass=3, n_numaux=1\n"
            "Index[14]= Aux Arr: x_tagndx=0 (unused?), x_lnno=0 (unused?), x_size=3, x_dimen[0]=3, x_dimen[1]=0, x_dimen[2]=0, x_dimen[3]=0\n"
            "Index[15]= Symbol: _n_name=v, n_value=0x00000001, n_scnum=2, n_type=0x0008, n_sclass=3, n_numaux=1\n"
            "Index[16]= Aux Var: x_tagndx=9, x_size=3\n"
            "Index[17]= Symbol: _n_name=bits, n_value=0x00000008, n_scnum=-1, n_type=0x000e, n_sclass=18, n_numaux=1\n"
            "Index[18]= Aux Field: x_size=4\n"
            "Index[19]= Symbol: _n_name=.code, n_value=0x00000000, n_scnum=1, n_type=0x0000, n_sclass=109, n_numaux=1\n"
            "Index[20]= Aux Scn: x_scnlen=4, x_nreloc=2, x_nlinno=3\n"
            "Index[21]= Symbol: _n_offset=29, n_value=0x00000000, n_scnum=0, n_type=0x0000, n_sclass=2, n_numaux=0\n"
            "Index[22]= Symbol: _n_name=.eof, n_value=0x00000000, n_scnum=-2, n_type=0x0000, n_sclass=107, n_numaux=0\n"
            "\n"
            "String Table: \n"
            "Offset[4]= long_section_name\nOffset[22]= main.c\nOffset[29]= a_long_symbol\n\n");
}

}  // namespace
