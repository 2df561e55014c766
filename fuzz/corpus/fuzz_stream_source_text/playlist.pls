[playlist]
NumberOfEntries=2
File1=http://127.0.0.1:8000/live
Title1=Live
Length1=-1
File2=http://127.0.0.1:8000/backup
Version=2
