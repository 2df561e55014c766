#!/usr/bin/python3
# Expected magnitude (dB) of the ten-band peak cascade at given frequencies,
# designed independently from the peak formulas and evaluated with scipy.
# usage: eq_response.py RATE G0..G9 -- F1 F2 ...
import sys
import numpy as np
from scipy import signal

args = sys.argv[1:]
rate = float(args[0])
sep = args.index('--')
gains = [float(g) for g in args[1:sep]]
probes = [float(f) for f in args[sep + 1:]]
centres = [32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000]
q = 2.0

sos = []
for fc, g in zip(centres, gains):
    f = np.float32(np.float32(fc) / np.float32(rate))
    if f >= 0.5:
        continue
    V = 10 ** (abs(g) / 20)
    K = np.tan(np.pi * float(f))
    if g >= 0:
        norm = 1 / (1 + K / q + K * K)
        num = [(1 + V / q * K + K * K) * norm, 2 * (K * K - 1) * norm, (1 - V / q * K + K * K) * norm]
        den = [1, 2 * (K * K - 1) * norm, (1 - K / q + K * K) * norm]
    else:
        norm = 1 / (1 + V / q * K + K * K)
        num = [(1 + K / q + K * K) * norm, 2 * (K * K - 1) * norm, (1 - K / q + K * K) * norm]
        den = [1, 2 * (K * K - 1) * norm, (1 - V / q * K + K * K) * norm]
    sos.append(num + den)

w, h = signal.sosfreqz(np.array(sos), worN=np.array(probes), fs=rate)
print(' '.join('%.6f' % v for v in 20 * np.log10(np.abs(h))))
