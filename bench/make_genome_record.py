#!/usr/bin/env python3
"""Writes a synthetic 5 Mb circular GenBank record with 5000 genes and their CDSs (about
8 MB) to the path given, for measuring whole-genome runs (bench/end_to_end_map.sh)."""
import sys
import random
random.seed(7)
L=5_000_000
seq=''.join(random.choice('acgt') for _ in range(L))
out=[]
out.append(f"LOCUS       SYNGENOME            {L} bp    DNA     circular BCT 01-JAN-2026\n")
out.append("DEFINITION  Synthetic bacterial chromosome for end-to-end measurement.\nACCESSION   SYN0001\nVERSION     SYN0001.1\nFEATURES             Location/Qualifiers\n")
out.append(f"     source          1..{L}\n                     /organism=\"synthetic\"\n")
pos=100
for i in range(5000):
    ln=random.randint(300,1500)
    if pos+ln>=L: break
    loc=f"{pos}..{pos+ln}" if random.random()<0.5 else f"complement({pos}..{pos+ln})"
    out.append(f"     gene            {loc}\n                     /locus_tag=\"SYN_{i:05d}\"\n")
    out.append(f"     CDS             {loc}\n                     /locus_tag=\"SYN_{i:05d}\"\n                     /product=\"hypothetical protein {i}\"\n                     /translation=\"MKV{'A'*50}\"\n")
    pos+=ln+random.randint(20,200)
out.append("ORIGIN\n")
for i in range(0,L,60):
    chunk=seq[i:i+60]
    out.append(f"{i+1:9d} "+' '.join(chunk[j:j+10] for j in range(0,len(chunk),10))+"\n")
out.append("//\n")
open(sys.argv[1],'w').write(''.join(out))
