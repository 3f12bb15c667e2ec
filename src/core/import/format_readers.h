#pragma once

#include "core/import/reader_state.h"

namespace orbicle {

// One reader per format. Each starts with the first non-blank line as the current line (after
// any mail header) and runs until state.allDone. Characters that are not sequence characters
// (digits, spaces, line numbers) are never stored, so the readers need not strip them.

/// IntelliGenetics: ';' comment lines, a name line, then sequence lines; a line holding '1'
/// (linear) or '2' (circular) ends the entry and is still read for bases. Control characters and
/// bytes of 128 and above at the start of a name line count as spaces.
void readIntelliGenetics(ReaderState& state);

/// GenBank: the name is the LOCUS line from column 13 (name, length, molecule, date). The bases
/// follow the first line starting with "ORIGIN" (or, for the caret variant, "^^"); "//" or a
/// new LOCUS line ends the entry. Header and feature table are not read here.
void readGenBankEntries(ReaderState& state, bool caretVariant);

/// NBRF: a ">XX;name" header, one description line that is skipped, then bases up to '*'.
void readNbrf(ReaderState& state);

/// EMBL: the name is the ID line from column 6; bases follow the "SQ   " line up to "//".
void readEmbl(ReaderState& state);

/// GCG single sequence: the line holding ".." names the one entry (cut before "  Length: ");
/// everything after it is its sequence. Any wanted entry reads this one.
void readGcg(ReaderState& state);

/// DNA Strider: ';' header lines, then bases up to "//". The name comes from a
/// "; DNA sequence  " header line from column 17 when the entry has one, else from the header
/// line from column 2.
void readStrider(ReaderState& state);

/// Fitch: a name line starting in column 1, then indented lines of bases.
void readFitch(ReaderState& state);

/// Pearson (FASTA): '>' and the name, then bases up to the next '>'.
void readPearson(ReaderState& state);

/// Zuker: a '(' line, a line naming the entry from column 7, then bases up to the next '('.
void readZuker(ReaderState& state);

/// Olsen alignment listing: a header of "(...): " entry lines up to the "identity:   Data:"
/// line, then data lines found by the entry's key and index. Digits in the data become
/// "~!@#$%^&*(" and spaces '.'.
void readOlsen(ReaderState& state);

/// PHYLIP sequential: a count line (taxa, characters), then per taxon a 10-character name and
/// as many lines as it takes to hold the declared number of characters.
void readPhylipSequential(ReaderState& state);

/// PHYLIP interleaved: a count line, a block of name lines, then blocks holding one line per
/// taxon in the same order.
void readPhylipInterleaved(ReaderState& state);

/// Plain: the whole file is one entry, named after the file.
void readPlain(ReaderState& state);

/// PIR (CODATA): "ENTRY" names the entry from column 17; bases follow "SEQUENCE" up to "///".
void readPir(ReaderState& state);

/// GCG MSF: "Name: " lines before "//" list the entries; after it, lines whose first word is the
/// chosen entry's name give its bases.
void readMsf(ReaderState& state);

/// NEXUS: the header up to "matrix" gives ntax, nchar, interleave and matchchar; the matrix is
/// then read sequentially or interleaved. Rows start with a letter, a digit or a quote; the
/// taxon name is the word up to white space or a quoted name ('' for a quote), and in later
/// blocks '_' matches a space of the quoted name.
/// Match characters of the chosen taxon are replaced by the characters at the same place in the
/// block's first taxon. A file without a matrix has no entries and reports no data. Bracket
/// comment lines are passed over, and a ';' ends the matrix without being stored.
void readNexus(ReaderState& state);

} // namespace orbicle
