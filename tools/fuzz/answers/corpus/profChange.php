profChange.php
{"Status":0,"DataVersion":1}