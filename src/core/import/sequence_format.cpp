/*
 * Maps format codes to display names and readability, and read outcomes to the numeric error
 * codes. The three functions share the codes of sequence_format.h but no state.
 */
#include "core/import/sequence_format.h"

namespace orbicle {

// Takes an int so any value can be named; codes without a case, 18 among them, give "invalid".
std::string_view sequenceFormatName(int format) {
    switch (format) {
    case seqformat::kUnknown:
        return "unknown";
    case seqformat::kIntelliGenetics:
        return "IntelliGenetics";
    case seqformat::kGenBank:
        return "GenBank";
    case seqformat::kNbrf:
        return "NBRF";
    case seqformat::kEmbl:
        return "EMBL";
    case seqformat::kGcg:
        return "GCG";
    case seqformat::kStrider:
        return "DNA Strider";
    case seqformat::kFitch:
        return "Fitch";
    case seqformat::kPearson:
        return "Pearson (FASTA)";
    case seqformat::kZuker:
        return "Zuker";
    case seqformat::kOlsen:
        return "Olsen";
    case seqformat::kPhylipSequential:
        return "PHYLIP sequential";
    case seqformat::kPhylipInterleaved:
        return "PHYLIP interleaved";
    case seqformat::kPlain:
        return "plain";
    case seqformat::kPir:
        return "PIR (CODATA)";
    case seqformat::kMsf:
        return "GCG MSF";
    case seqformat::kAsn1:
        return "ASN.1";
    case seqformat::kNexus:
        return "NEXUS";
    case seqformat::kCaretGenBank:
        return "GenBank (^^ sequence)";
    case seqformat::kSnapGene:
        return "SnapGene";
    case seqformat::kAsn1SeqEntry:
        return "ASN.1 Seq-entry";
    case seqformat::kAsn1BioseqSet:
        return "ASN.1 Bioseq-set";
    default:
        return "invalid";
    }
}

bool isReadableSequenceFormat(int format) {
    // Accepts 1 through 20 (kSnapGene) apart from kAsn1 and 18, so the codes 51 and 52, kUnknown
    // and negatives are refused.
    return format >= 1 && format <= seqformat::kSnapGene && format != seqformat::kAsn1 &&
           format != 18;
}

std::int16_t sequenceErrorCode(const Result& outcome) {
    switch (outcome.status) {
    case ResultStatus::Ok:
        return seqerror::kNone;
    // Running out of input and unusable content both report that the file holds no data (-2).
    case ResultStatus::UnexpectedEnd:
    case ResultStatus::BadContent:
        return seqerror::kNoData;
    case ResultStatus::OutOfMemory:
        return seqerror::kOutOfMemory;
    case ResultStatus::Unsupported:
        return seqerror::kUnreadableFormat;
    // These statuses, and any status without a case, fall through to -1.
    case ResultStatus::NotDone:
    case ResultStatus::OpenFailed:
    case ResultStatus::Refused:
    case ResultStatus::WriteFailed:
        break;
    }
    return seqerror::kCannotOpen;
}

} // namespace orbicle
